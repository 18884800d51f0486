#include "ui/qt/controls.h"

#include "ui/qt/application.h"
#include "ui/qt/text.h"

#include <QHBoxLayout>
#include <QValidator>

namespace ui::qt {

namespace {

// Refuses typed text longer than the limit; text set by the program does not
// pass through a validator, so it is kept whole.
class LengthLimit : public QValidator {
public:
    LengthLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override
    {
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

} // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (on_change)
            Application::instance().guard(on_change);
    });
}

void Edit::set_max_typed_length(int length)
{
    delete validator();
    setValidator(length > 0 ? new LengthLimit(length, this) : nullptr);
}

void Edit::set_tab_stop(bool tab_stop) { setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus); }

bool Edit::tab_stop() const { return (focusPolicy() & Qt::TabFocus) != 0; }

void Edit::set_ansi_text(std::string_view ansi) { setText(from_ansi(ansi)); }

std::string Edit::ansi_text() const { return to_ansi(text()); }

EnterButton::EnterButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void EnterButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    if (on_enter)
        Application::instance().guard(on_enter);
}

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, [this] {
        if (on_click)
            Application::instance().guard(on_click);
    });
}

Notebook::Notebook(QWidget* parent) : QStackedWidget(parent) {}

QWidget* Notebook::add_page(const std::string& name)
{
    auto* widget = new QWidget(this);
    addWidget(widget);
    names_.push_back(name);
    return widget;
}

void Notebook::show_page(const std::string& name)
{
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name)
            setCurrentIndex(static_cast<int>(i));
}

std::string Notebook::active_page() const
{
    const int index = currentIndex();
    return index >= 0 && index < static_cast<int>(names_.size()) ? names_[static_cast<std::size_t>(index)] : std::string();
}

QWidget* Notebook::page(const std::string& name) const
{
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name)
            return widget(static_cast<int>(i));
    return nullptr;
}

StatusPanels::StatusPanels(const std::vector<int>& widths, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto* label = new QLabel(this);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setFixedWidth(widths[i]);
        layout->addWidget(label);
        panels_.push_back(label);
    }
    layout->addStretch(1);
}

void StatusPanels::set_panel(int index, std::string_view ansi_text)
{
    panels_.at(static_cast<std::size_t>(index))->setText(from_ansi(ansi_text));
}

std::string StatusPanels::panel(int index) const
{
    return to_ansi(panels_.at(static_cast<std::size_t>(index))->text());
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
}

} // namespace ui::qt
