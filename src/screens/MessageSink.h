#pragma once

#include <string>
#include <vector>

#include "status/Message.h"

namespace screens {

// Where a screen sends its message boxes. The window shows a modal box in
// its language; tests and the command line record the message.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Returns once the user has closed the box.
    virtual void ShowMessage(const status::Message& message) = 0;
};

class RecordingMessageSink : public MessageSink {
public:
    void ShowMessage(const status::Message& message) override {
        messages.push_back(message.English());
        coded.push_back(message);
    }
    // In English, as the command line says them.
    std::vector<std::string> messages;
    std::vector<status::Message> coded;
};

}  // namespace screens
