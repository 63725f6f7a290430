/*
 * A reply starts at the first chunk that begins with a reply marker, and every later chunk is
 * appended whole.
 */
#include "link/reply_collector.h"

namespace brantor::link {

bool ReplyCollector::Feed(QByteArrayView chunk) {
    if (started_) {
        reply_ += chunk;
    } else if (chunk.startsWith(':') || chunk.startsWith('!')) {
        reply_ = chunk.toByteArray();
        started_ = true;
    }
    return Complete();
}

}  // namespace brantor::link
