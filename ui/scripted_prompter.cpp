/*
 * Stands in for the user: every box and dialog is appended to shown with the current title.
 * Questions take the front of answers and dialogs the front of file_names, each answer used once,
 * in order. An empty queue counts as unexpected and gives No or a cancel.
 */
#include "ui/scripted_prompter.h"

namespace ui {

void ScriptedPrompter::show_error(const std::string& message)
{
    shown.push_back({Shown::Kind::error, title, message, {}});
}

bool ScriptedPrompter::confirm(const std::string& question)
{
    shown.push_back({Shown::Kind::question, title, question, {}});
    if (answers.empty()) {
        ++unexpected;
        return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

void ScriptedPrompter::inform(const std::string& message)
{
    shown.push_back({Shown::Kind::information, title, message, {}});
}

std::optional<std::string> ScriptedPrompter::next_file_name()
{
    if (file_names.empty()) {
        ++unexpected;
        return std::nullopt;
    }
    // A scripted nullopt is returned as a cancel and does not count as unexpected.
    auto name = file_names.front();
    file_names.pop_front();
    return name;
}

std::optional<std::string> ScriptedPrompter::open_file_name(const FileDialogSetup& dialog_setup)
{
    // The dialog's filter goes in the text field and its default extension in a field of its own,
    // so tests can check both.
    shown.push_back({Shown::Kind::open_dialog, title, dialog_setup.filter, dialog_setup.default_extension});
    return next_file_name();
}

std::optional<std::string> ScriptedPrompter::save_file_name(const FileDialogSetup& dialog_setup)
{
    shown.push_back({Shown::Kind::save_dialog, title, dialog_setup.filter, dialog_setup.default_extension});
    return next_file_name();
}

std::vector<std::string> ScriptedPrompter::texts(Shown::Kind kind) const
{
    std::vector<std::string> result;
    // Keeps only the message or filter of each box, in the order the boxes were shown.
    for (const auto& box : shown)
        if (box.kind == kind)
            result.push_back(box.text);
    return result;
}

} // namespace ui
