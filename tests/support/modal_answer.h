#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace brantor::testing_support {

// Answers the next modal window that the code under test opens: as soon as one is active it is
// handed to the answer, which must close it. Without a modal window nothing happens.
class ModalAnswer {
  public:
    explicit ModalAnswer(std::function<void(QWidget&)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            timer_.stop();
            ++answered_;
            answer_(*modal);
        });
        timer_.start();
    }

    int Answered() const { return answered_; }

  private:
    std::function<void(QWidget&)> answer_;
    QTimer timer_;
    int answered_ = 0;
};

}  // namespace brantor::testing_support
