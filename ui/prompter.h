#pragma once

#include <optional>
#include <string>

namespace ui {

// A standard open or save dialog. The filter is one text of name and
// pattern pairs, "Velmora|*.vlm" (name, "|", patterns separated by ";"),
// so that the windows keep it as a plain constant.
struct FileDialogSetup {
    std::string filter;
    std::string default_extension; // "*.vlm" or "vlm"; empty: none
};

// The one door for every question, hint, error box and file dialog. Texts
// are UTF-8. The Qt implementation shows the real boxes; the scripted one
// answers from a script and records what was shown.
class Prompter {
public:
    virtual ~Prompter() = default;

    // Title of every box: the application title.
    std::string title;

    virtual void show_error(const std::string& message) = 0;
    // A confirmation box with the buttons Yes and No; true only for Yes.
    virtual bool confirm(const std::string& question) = 0;
    // An information box with OK.
    virtual void inform(const std::string& message) = 0;
    // The chosen file name, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> open_file_name(const FileDialogSetup& dialog_setup) = 0;
    virtual std::optional<std::string> save_file_name(const FileDialogSetup& dialog_setup) = 0;
};

} // namespace ui
