#include "ui/qt/controls.h"

#include "ui/qt/application.h"
#include "ui/qt/text.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QValidator>
#include <algorithm>
#include <utility>

namespace ui::qt {

// Keeps typed input within the limit, as edit controls with a typing limit
// do: of an inserted text (typed or pasted) only the first characters that
// fit are taken, and input that would take none and leave the text no shorter
// is refused. A longer text set by the program stays whole and can be
// shortened, not lengthened. Text set by the program is never refused, so the
// edit never holds "invalid" input (which would stop returnPressed and
// editingFinished).
class Edit::TypingLimit : public QValidator {
public:
    TypingLimit(int limit, Edit& edit) : QValidator(&edit), limit_(limit), edit_(edit) {}
    State validate(QString& input, int& pos) const override
    {
        if (!edit_.typed_from_ || input.size() <= limit_)
            return Acceptable;
        const QString& before = *edit_.typed_from_;
        if (input.size() < before.size())
            return Acceptable;
        // The inserted part is what lies between the text kept in front and behind.
        qsizetype front = 0;
        while (front < before.size() && front < input.size() && before[front] == input[front])
            ++front;
        qsizetype back = 0;
        while (back < before.size() - front && back < input.size() - front &&
               before[before.size() - 1 - back] == input[input.size() - 1 - back])
            ++back;
        const qsizetype kept = front + back;
        qsizetype fits = std::max<qsizetype>(0, limit_ - kept);
        if (fits > 0 && fits < input.size() - kept && input[front + fits - 1].isHighSurrogate())
            --fits; // never half a character
        if (fits == 0)
            return Invalid;
        input = input.left(front + fits) + input.right(back);
        pos = static_cast<int>(front + fits);
        return Acceptable;
    }

private:
    int limit_;
    const Edit& edit_;
};

namespace {

// The user's input that can insert text: printable keys, paste, input
// methods, a dropped text and the middle-button paste; Tab and Return are
// left out, since their handlers may set texts by program.
bool may_insert_text(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        return key->matches(QKeySequence::Paste) || (!key->text().isEmpty() && key->text().at(0).isPrint());
    }
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        typed_from_.reset(); // what the handler sets is the program's text
        if (on_change)
            Application::instance().guard(on_change);
    });
}

void Edit::set_max_typed_length(int length)
{
    delete validator();
    setValidator(length > 0 ? new TypingLimit(length, *this) : nullptr);
}

bool Edit::event(QEvent* event)
{
    if (typed_from_ || !may_insert_text(event))
        return QLineEdit::event(event);
    typed_from_ = text();
    const bool handled = QLineEdit::event(event);
    typed_from_.reset();
    return handled;
}

void Edit::set_tab_stop(bool tab_stop) { setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus); }

bool Edit::tab_stop() const { return (focusPolicy() & Qt::TabFocus) != 0; }

void Edit::set_ansi_text(std::string_view ansi)
{
    typed_from_.reset();
    setText(from_ansi(ansi));
}

void Edit::show_ansi_text(std::string_view ansi)
{
    // The handler comes back on every way out, also when setting the text raises.
    const auto put_back = qScopeGuard([this, handler = std::exchange(on_change, nullptr)]() mutable {
        on_change = std::move(handler);
    });
    set_ansi_text(ansi);
}

std::string Edit::ansi_text() const { return to_ansi(text()); }

EnterButton::EnterButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void EnterButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    // The window coming back (after a message box, a menu or another program)
    // returns the focus to the button without entering it anew; running the
    // handler then would repeat a failing handler's error box without end.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return;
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
