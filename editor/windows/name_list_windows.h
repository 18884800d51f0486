#pragma once

#include "ui/qt/form.h"

namespace editor {

// Editor of the subject names ("faecherkrz.int"); its grid comes with the name lists.
class TForm8 : public ui::qt::Form {
public:
    explicit TForm8(QWidget* parent = nullptr);
};

// Editor of the room names ("raumkrz.int").
class TForm9 : public ui::qt::Form {
public:
    explicit TForm9(QWidget* parent = nullptr);
};

} // namespace editor
