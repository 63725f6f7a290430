#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "records/instrument_memory.h"
#include "state/app_state.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace brantor::records {

// Erases the instrument's memory with its progress in per cent, and can be cancelled between
// two slots. The erase itself is handed in: it is told each slot erased and answers whether to
// go on, and gives nothing when it could not start.
class Frm_Erase : public QDialog {
    Q_OBJECT

  public:
    using Erase = std::function<std::optional<EraseResult>(const std::function<bool(int)>&)>;

    Frm_Erase(const state::AppState& app, Erase erase, QWidget* owner);

    // How the erase ended; nothing before it has run, or when it could not start.
    std::optional<EraseResult> Result() const { return result_; }

  protected:
    // Escape and the close box ask the erase to stop; the window closes when it has.
    void reject() override;

  private:
    void ConnectHandlers();
    void But_Cancel_Click();
    void Timer1_Timer();
    bool SlotErased(int slot);

    QLabel* const Label1;  // do not disconnect
    QLabel* const Label2;  // per cent
    QProgressBar* const Pgb_Erase;
    QPushButton* const But_Cancel;
    QTimer* const Timer1;  // the first tick runs the whole erase
    Erase erase_;
    bool EraseCancelled = false;
    bool erasing_ = false;
    std::optional<EraseResult> result_;
};

}  // namespace brantor::records
