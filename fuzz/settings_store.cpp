// The settings file as start-up reads it: whatever the file holds, the main window's options and
// placement, the service password's hash and the demo panel's values from the "EEPROM" mirror
// come out as values the program can use.
//
// Input: the settings file's bytes.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fuzz_input.h"
#include "link/instrument_link.h"
#include "panel/panel_session.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "shell/placement.h"
#include "shell/service_access.h"
#include "state/stored_options.h"

namespace {

using namespace brantor;
using fuzz::Require;

// A screen of 1920 x 1080 pixels at 15 twips a pixel.
const QSize kScreenTwips(28800, 16200);

// Demo mode, as the link plays it: every transaction answers at once with its demo value.
class DemoLink : public link::InstrumentLink {
  public:
    explicit DemoLink(platform::SettingsStore& mirror) : InstrumentLink(mirror) {}
    link::TransactResult Transact(QByteArrayView, std::int32_t, std::int32_t demoValue) override {
        return {link::Outcome::Succeeded, demoValue, std::nullopt};
    }
    bool DemoMode() const override { return true; }
    bool Variant9600() const override { return true; }
    bool LineLost() const override { return false; }
};

// No window: nothing is shown and nothing is asked.
class NoUi : public platform::Ui {
  public:
    using platform::Ui::MessageBox;
    platform::Button MessageBox(const QString&, const QString&, platform::Buttons, platform::Icon,
                                std::optional<platform::Button>) override {
        return platform::Button::Ok;
    }
    QString InputBox(const QString&, const QString&) override { return {}; }
    void Beep() override {}
    std::optional<QString> ChooseFileToWrite(const QString&, const QStringList&, const QString&,
                                             const QString&) override {
        return std::nullopt;
    }
    void ShowBusyPointer(bool) override {}
    bool BusyPointerShown() const override { return false; }
};

class NoView : public panel::PanelView {
  public:
    void LockControls() override {}
    void UnlockControls() override {}
    platform::BusyPointer ShowBusy() override { return platform::BusyPointer(ui_); }
    void TellRecordNotRead() override {}
    void TellSlotNotRead(int) override {}
    void TellSlotNotErased(int) override {}
    void TellConnectionLost() override {}

  private:
    NoUi ui_;
};

class NoTimers : public panel::PanelTimers {
  public:
    void Start(panel::PanelTimer, std::chrono::milliseconds) override {}
    void Stop(panel::PanelTimer) override {}
    bool IsActive(panel::PanelTimer) const override { return false; }
    void WaitUntil(const std::function<bool()>&) override {}
};

void ReadMainWindowOptions(const platform::SettingsStore& settings) {
    const int port =
        state::StoredComPort(settings.ReadInt(state::kOptionsSection, state::kKeyComPort));
    Require(port >= state::kFirstComPort && port <= state::kLastComPort, "a port of ours");

    const shell::RestoredPlacement restored =
        shell::RestorePlacement({settings.Read(shell::kPositionSection, shell::kKeyX),
                                 settings.Read(shell::kPositionSection, shell::kKeyY),
                                 settings.Read(shell::kPositionSection, shell::kKeyWidth),
                                 settings.Read(shell::kPositionSection, shell::kKeyHeight)},
                                kScreenTwips);
    const shell::Placement& p = restored.placement;
    Require(p.x >= 0 && p.y >= 0 && p.x <= kScreenTwips.width() && p.y <= kScreenTwips.height(),
            "the window opens on the screen");
    Require(p.width > 0 && p.height > 0 && p.width <= kScreenTwips.width() &&
                p.height <= kScreenTwips.height(),
            "the window fits the screen");

    const std::optional<shell::ServicePasswordHash> service =
        shell::StoredServicePassword(settings);
    Require(!service || service->iterations >= 1, "a hash that can be checked");
}

void OpenDemoPanel(platform::SettingsStore& settings) {
    DemoLink demo(settings);
    NoView view;
    NoTimers timers;
    panel::PanelState state;
    // The demo panel opens without a test object and lists nothing.
    platform::DiskFiles files;
    records::TestObject object(files, std::nullopt);
    panel::PanelSession session(state, demo, settings, object, view, timers);
    session.StartDemo();
    session.ReadInstrumentSettings();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory where there is a memory file system: saving the store syncs it to disk.
    static QTemporaryDir folder((QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm")
                                     : QDir::tempPath()) +
                                QStringLiteral("/brantor-fuzz-XXXXXX"));
    // The store keeps a file it has read and reads it again only when its size or time has
    // changed: each input gets a time of its own.
    static qint64 serial = 0;
    const QString path = folder.filePath(QStringLiteral("brantor-win.conf"));
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate),
                "the temporary folder takes a file");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        file.setFileTime(QDateTime::fromSecsSinceEpoch(++serial),
                         QFileDevice::FileModificationTime);
    }
    platform::SettingsStore settings(path);
    ReadMainWindowOptions(settings);
    OpenDemoPanel(settings);
    return 0;
}
