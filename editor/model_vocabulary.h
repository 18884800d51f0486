#pragma once

// The editor is written in the words of the plan model (lessons, classes,
// the teacher table, options, the session): they are used unqualified here.
namespace model {}
namespace editor {
using namespace model;
}
