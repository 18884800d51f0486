#pragma once

namespace ui {

// What a modal window was closed with.
enum class ModalResult { none = 0, ok, cancel, abort, retry, ignore, yes, no };

} // namespace ui
