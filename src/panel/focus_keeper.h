#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

namespace brantor::panel {

// The panel's own moves of the focus. Disabling the control that has the focus would pass the
// focus on to the next one, a text box perhaps, where the next key would type: the window holds
// it instead and gives it back when the control is enabled again, unless the operator has put it
// elsewhere meanwhile. A box that such a move leaves is not confirmed by it.
class FocusKeeper {
  public:
    explicit FocusKeeper(QWidget& window);

    void Enable(QWidget& control, bool enabled);
    // Leaving a box this way confirms nothing a second time: the cycle time would count down
    // from the rounded text instead of the number typed.
    void MoveFocus(QWidget& to);
    // One of the window's own moves is under way.
    bool Moving() const { return moving_; }

  private:
    QWidget& window_;
    bool moving_ = false;
    QWidget* held_ = nullptr;  // disabled while it had the focus
};

// A text box that Enter or the operator's leaving confirms. Enter is the box's own: it presses
// no button. Another window or a menu taking the focus is not leaving the box, nor is a move of
// the window's own.
class ConfirmedBox : public QObject {
    Q_OBJECT

  public:
    ConfirmedBox(QLineEdit& box, const FocusKeeper& focus);

  signals:
    void EnterPressed();
    void LostFocus();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const FocusKeeper& focus_;
};

}  // namespace brantor::panel
