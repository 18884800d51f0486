/*
 * Checks the scripted prompter. Confirm and both file dialogs take their replies in order from
 * answers and file_names. Every prompt lands in shown with its kind, the title set at that moment
 * and its text. A prompt past the end of its script is answered No or cancelled, and counted in
 * unexpected.
 */
#include "ui/scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

using Kind = ui::ScriptedPrompter::Shown::Kind;

TEST(ScriptedPrompter, AnswersQuestionsInOrderAndRecordsThem)
{
    ui::ScriptedPrompter prompter;
    prompter.title = "Velmora";
    prompter.answers = {true, false};
    EXPECT_TRUE(prompter.confirm("Erste?"));
    EXPECT_FALSE(prompter.confirm("Zweite?"));
    EXPECT_EQ(prompter.unexpected, 0);
    EXPECT_FALSE(prompter.confirm("Dritte?")) << "an unscripted question is answered No";
    EXPECT_EQ(prompter.unexpected, 1);

    ASSERT_EQ(prompter.shown.size(), 3u);
    EXPECT_EQ(prompter.shown[0].kind, Kind::question);
    EXPECT_EQ(prompter.shown[0].title, "Velmora");
    EXPECT_EQ(prompter.texts(Kind::question), (std::vector<std::string>{"Erste?", "Zweite?", "Dritte?"}));
}

TEST(ScriptedPrompter, RecordsErrorsAndHintsWithTheirTitle)
{
    ui::ScriptedPrompter prompter;
    prompter.title = "Velmora";
    prompter.show_error("Datei nicht gefunden");
    // The title is read at each call, so clearing it here gives only the second record an empty
    // title.
    prompter.title = "";
    prompter.inform("Fertig");
    EXPECT_EQ(prompter.errors(), std::vector<std::string>{"Datei nicht gefunden"});
    EXPECT_EQ(prompter.texts(Kind::information), std::vector<std::string>{"Fertig"});
    EXPECT_EQ(prompter.shown[0].title, "Velmora");
    EXPECT_EQ(prompter.shown[1].title, "");
    EXPECT_EQ(prompter.unexpected, 0);
}

TEST(ScriptedPrompter, FileDialogsTakeTheScriptedNames)
{
    ui::ScriptedPrompter prompter;
    // Open and save dialogs draw from this one list; a nullopt entry is a scripted cancel and,
    // unlike a dialog past the end, does not count as unexpected.
    prompter.file_names = {std::string("/s/a.vlm"), std::nullopt};
    const ui::FileDialogSetup dialog_setup{"Velmora|*.vlm", "*.vlm"};
    EXPECT_EQ(prompter.open_file_name(dialog_setup), std::optional<std::string>("/s/a.vlm"));
    EXPECT_EQ(prompter.save_file_name(dialog_setup), std::nullopt);
    EXPECT_EQ(prompter.unexpected, 0);
    EXPECT_EQ(prompter.open_file_name(dialog_setup), std::nullopt) << "an unscripted dialog is cancelled";
    EXPECT_EQ(prompter.unexpected, 1);

    ASSERT_EQ(prompter.shown.size(), 3u);
    EXPECT_EQ(prompter.shown[0].kind, Kind::open_dialog);
    EXPECT_EQ(prompter.shown[1].kind, Kind::save_dialog);
    EXPECT_EQ(prompter.shown[0].text, "Velmora|*.vlm");
    EXPECT_EQ(prompter.shown[0].default_extension, "*.vlm");
}

} // namespace
