#pragma once

#include "ui/prompter.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Answers questions and file dialogs from a script and records every box, so
// that tests assert the exact texts. An unscripted question is answered No,
// an unscripted file dialog is cancelled; both are counted as unexpected.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        enum class Kind { error, question, information, open_dialog, save_dialog };
        Kind kind;
        std::string title;
        std::string text; // the message, or the dialog's filter
        std::string default_extension;
    };

    std::vector<Shown> shown;
    std::deque<bool> answers;                           // next questions: true = Yes
    std::deque<std::optional<std::string>> file_names;  // next file dialogs: nullopt = cancel
    int unexpected = 0;

    void show_error(const std::string& message) override;
    bool confirm(const std::string& question) override;
    void inform(const std::string& message) override;
    std::optional<std::string> open_file_name(const FileDialogSetup& dialog_setup) override;
    std::optional<std::string> save_file_name(const FileDialogSetup& dialog_setup) override;

    // Texts of the boxes of one kind, in order.
    std::vector<std::string> texts(Shown::Kind kind) const;
    std::vector<std::string> errors() const { return texts(Shown::Kind::error); }

private:
    std::optional<std::string> next_file_name();
};

} // namespace ui
