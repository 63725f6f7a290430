/*
 * A fixture for tests that drive the real panel window. SetUp switches to English, resets the
 * startup messages, makes a demo link, and then builds, loads and shows Frm_VELTRA. A test scripts
 * the modal windows that a menu entry opens with ModalScript and runs the entry through Run.
 * FileBytes and WriteFile let it check and prepare files in the temporary folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

#include "panel/frm_veltra.h"
#include "records/frm_select_folder.h"
#include "state/app_state.h"
#include "state/startup_messages.h"
#include "support/controls.h"
#include "support/modal_script.h"
#include "support/open_dialog.h"
#include "support/window_environment.h"

namespace brantor::panel {

// A missing or unreadable file gives an empty array, the same as an empty file.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// On failure the ASSERT ends only this helper; the calling test goes on unless it checks
// HasFatalFailure.
inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The panel window in English and demo mode, driven through its menus and the real dialogs
// against a temporary folder.
class PanelFlowTest : public ::testing::Test, protected testing_support::LinkLaterEnvironment {
  protected:
    using ModalScript = testing_support::ModalScript;

    // The language, messages and demo link are set before the panel exists, so Load runs in
    // English and in demo mode.
    void SetUp() override {
        UseLanguage(state::kEnglish);
        app.Messages = state::StartupMessages();
        MakeDemoLink(0.05);
        panel = std::make_unique<Frm_VELTRA>(MakeServices(), state, nullptr);
        panel->Load();
        panel->show();
    }

    QString Place() const { return place.path(); }
    // A base path without extension, inside the CB7 subfolder of the temporary folder.
    QString CB7Base() const { return place.filePath("CB7/CB7 2024 3 7"); }

    // Fills in the new-object dialog and chooses the folder in the location dialog.
    static void AddCreation(ModalScript& script, const QString& id, const QString& folder,
                            const QString& type = {}, const QString& operatorName = {}) {
        // The steps are added in the order the windows open: the new-object dialog first, then the
        // folder choice.
        script
            .Then(
                "Frm_NewObject",
                [=](QWidget& window) {
                    testing_support::Find<QLineEdit>(window, "Txt_ObjectID").setText(id);
                    testing_support::Find<QLineEdit>(window, "Txt_ObjectType").setText(type);
                    testing_support::Find<QLineEdit>(window, "Txt_Operator").setText(operatorName);
                    ModalScript::Queued(window, "But_Create");
                })
            .Then("Frm_SelectFolder", [=](QWidget& window) {
                // The cast relies on this step being keyed to Frm_SelectFolder.
                EXPECT_TRUE(static_cast<records::Frm_SelectFolder&>(window).ChooseFolder(folder));
                ModalScript::Queued(window, "But_Laden");
            });
    }

    // Runs a menu entry while the script answers the windows it opens.
    void Run(QAction* entry, ModalScript& script) {
        // The windows open and are answered inside trigger; Done then tells whether every scripted
        // step ran.
        entry->trigger();
        EXPECT_TRUE(script.Done()) << "a window the script expected did not open";
    }

    void OpenFile(const QString& folder, const QString& fileName) {
        ModalScript script;
        script.Then("Frm_Open", [=](QWidget& window) {
            EXPECT_TRUE(testing_support::AnswerOpenDialog(window, folder, fileName));
        });
        Run(&testing_support::Find<QAction>(*panel, "mnu_openbreaker"), script);
    }

    // A finished measurement listed at the top, as the countdown would do it.
    void Measure() { ASSERT_TRUE(panel->Session().FetchRecord()); }

    QTreeView& MeasurementList() const {
        return testing_support::Find<QTreeView>(*panel, "Lsv_Measurements");
    }

    QStringList MessageTexts() const {
        QStringList texts;
        for (const auto& message : ui.messages) texts << message.text;
        return texts;
    }

    // Declared before panel, so the panel is destroyed before the temporary folder is removed.
    QTemporaryDir place;
    PanelState state;
    std::unique_ptr<Frm_VELTRA> panel;
};

}  // namespace brantor::panel
