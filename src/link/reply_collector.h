#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace brantor::link {

// Gathers the chunks the port delivers during one try. A reply starts with the first chunk that
// begins with ":" or "!"; chunks before it are noise and dropped whole. Complete once the
// expected number of characters has arrived.
class ReplyCollector {
  public:
    explicit ReplyCollector(int expectedLength) : expectedLength_(expectedLength) {}

    // Takes the next chunk; true once the reply is complete.
    bool Feed(QByteArrayView chunk);
    bool Complete() const { return started_ && reply_.size() >= expectedLength_; }
    const QByteArray& Reply() const { return reply_; }

  private:
    int expectedLength_;
    bool started_ = false;
    QByteArray reply_;
};

}  // namespace brantor::link
