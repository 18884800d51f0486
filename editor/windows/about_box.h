#pragma once

#include "ui/qt/form.h"

namespace editor {

// "Info": the program's name and version.
class TAboutBox : public ui::qt::Form {
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

} // namespace editor
