#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui::qt {

// An edit whose change handler runs whenever its text changes, by typing or
// by the program, before the setter returns. The typing limit holds for the
// keyboard only: text set by the program is shown whole.
class Edit : public QLineEdit {
public:
    explicit Edit(QWidget* parent = nullptr);

    void set_max_typed_length(int length); // 0: no limit
    void set_tab_stop(bool tab_stop);
    bool tab_stop() const;

    void set_ansi_text(std::string_view ansi);
    // Shows a text without running on_change: what the model holds, which
    // must not be stored back.
    void show_ansi_text(std::string_view ansi);
    std::string ansi_text() const;

    std::function<void()> on_change;

protected:
    bool event(QEvent* event) override;

private:
    class TypingLimit;
    // The text before the user's input now being handled; empty while the
    // text is not being typed (the program may set any text).
    std::optional<QString> typed_from_;
};

// A button whose handler runs when it receives the keyboard focus (by Tab or click).
class EnterButton : public QPushButton {
public:
    explicit EnterButton(QWidget* parent = nullptr);
    std::function<void()> on_enter;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A speed button: clickable, never takes the focus.
class SpeedButton : public QToolButton {
public:
    explicit SpeedButton(QWidget* parent = nullptr);
    std::function<void()> on_click;
};

// Stacked pages chosen by name.
class Notebook : public QStackedWidget {
public:
    explicit Notebook(QWidget* parent = nullptr);
    QWidget* add_page(const std::string& name);
    void show_page(const std::string& name);
    std::string active_page() const;
    QWidget* page(const std::string& name) const;

private:
    std::vector<std::string> names_;
};

// A status bar with panels of fixed widths; the last one takes the rest.
class StatusPanels : public QWidget {
public:
    StatusPanels(const std::vector<int>& widths, QWidget* parent = nullptr);
    void set_panel(int index, std::string_view ansi_text);
    std::string panel(int index) const;

private:
    std::vector<QLabel*> panels_;
};

// Places a widget at fixed pixels: the windows are laid out in screen pixels.
void place(QWidget* widget, int left, int top, int width, int height);

} // namespace ui::qt
