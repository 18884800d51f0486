#pragma once

#include "ui/prompter.h"

#include <QString>

namespace ui::qt {

// The real message boxes and Qt's own file dialogs (not the desktop's, so
// that they look and behave the same everywhere).
class QtPrompter : public Prompter {
public:
    void show_error(const std::string& message) override;
    bool confirm(const std::string& question) override;
    void inform(const std::string& message) override;
    std::optional<std::string> open_file_name(const FileDialogSetup& dialog_setup) override;
    std::optional<std::string> save_file_name(const FileDialogSetup& dialog_setup) override;
};

// "Velmora|*.vlm" as a Qt name filter "Velmora (*.vlm)"; pairs may follow.
QString qt_name_filter(const std::string& filter);

} // namespace ui::qt
