#pragma once

#include <string>
#include <vector>

namespace screens {

// Where a screen sends its message boxes. The window shows a modal box;
// tests and the command line record the text.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Returns once the user has closed the box.
    virtual void ShowMessage(const std::string& text) = 0;
};

class RecordingMessageSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

}  // namespace screens
