#pragma once

#include "ui/qt/form.h"

namespace substitution {

// The substitution window "Vertretungsplan"; its grid, lists and file commands come with the substitution plan.
class TForm5 : public ui::qt::Form {
public:
    explicit TForm5(QWidget* parent = nullptr);
};

// The teacher choice "Lehrerwahl" of the substitution window.
class TForm6 : public ui::qt::Form {
public:
    explicit TForm6(QWidget* parent = nullptr);
};

} // namespace substitution
