#pragma once

#include <QApplication>
#include <QMetaObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <utility>

namespace brantor::testing_support {

// Answers the modal windows that the code under test opens, one after the other: each step
// names the window it expects (by object name) and acts on it when that window is the active
// modal one. Steps should end with a queued action (Queued()), so that a window opened by it
// runs its own loop outside the step.
class ModalScript {
  public:
    using Step = std::function<void(QWidget&)>;

    ModalScript() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerIfDue(); });
        timer_.start();
    }

    ModalScript& Then(const QString& window, Step step) {
        steps_.emplace_back(window, std::move(step));
        return *this;
    }

    bool Done() const { return steps_.empty(); }

    // Clicks the button of that name in the window once the step has returned.
    static void Queued(QWidget& window, const char* button) {
        QObject* control = window.findChild<QObject*>(QString::fromLatin1(button));
        if (control != nullptr) QMetaObject::invokeMethod(control, "click", Qt::QueuedConnection);
    }

  private:
    void AnswerIfDue() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!ready_ || modal == nullptr || steps_.empty()) return;
        if (modal->objectName() != steps_.front().first) return;
        Step step = std::move(steps_.front().second);
        steps_.pop_front();
        ready_ = false;
        step(*modal);
        // Behind the step's queued actions: once this has run, they have been carried out.
        QMetaObject::invokeMethod(
            &timer_, [this] { ready_ = true; }, Qt::QueuedConnection);
    }

    std::deque<std::pair<QString, Step>> steps_;
    bool ready_ = true;
    QTimer timer_;
};

}  // namespace brantor::testing_support
