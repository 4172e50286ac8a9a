// @file The message box of the account and channel flows: a typed box with its own tag and command handler.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/cMessageBox.h"

/// One message box of the channel, account and transfer-code flows: body and title already translated,
/// captions from string-table keys, a fixed tag and a handler that gets the command name.
///
/// Made by `showBox` (added on top of the current scene's popup layer, owned by it).
///
/// Points of attention:
/// - Every command plays sound effect 7 first; without a handler any command closes the box.
/// - The 64-bit user value carries the connect type or option the box was given.
/// - Main thread only.
class cChannelMessageBox : public cMessageBox {
public:
    using Handler = std::function<void(cChannelMessageBox* box, const std::string& command)>;

    /// A box of `type` (0 one button, 1 yes/no); captions only where a key is given. Null without a popup
    /// layer or when the box cannot be made.
    static cChannelMessageBox* showBox(int type, const std::string& body, const std::string& title,
                                       const char* yesKey, const char* noKey, int tag, Handler handler,
                                       int64_t userValue = 0);
    /// The string-table text of a key ("" for null).
    static std::string text(const char* key);
    /// The text of `key` with every `marker` replaced by `value`.
    static std::string text(const char* key, const char* marker, const std::string& value);

    int64_t getUserValue() const { return m_userValue; }
    const std::string& getBody() const { return m_body; }
    /// Shows another body under the same title.
    void setBody(const std::string& body);
    /// Closes the box (no close action).
    void close() { closeBox(); }

protected:
    cChannelMessageBox() = default;
    /// `showBox` for a box already allocated (of a derived kind); takes it over, null when it cannot be made.
    static cChannelMessageBox* showMade(cChannelMessageBox* made, int type, const std::string& body,
                                        const std::string& title, const char* yesKey, const char* noKey, int tag,
                                        Handler handler, int64_t userValue);
    void onCommand(gfx::Node* sender, void* command);
    using cMessageBox::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

private:
    Handler m_handler;        ///< what the commands do; empty: close
    int64_t m_userValue = 0;  ///< connect type or option
    std::string m_body;       ///< the body shown
    std::string m_title;      ///< the title shown
};
