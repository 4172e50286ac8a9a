// @file One native web view drawn by the Java side above the GL view, and its game-side handle.
#pragma once

#include <string>

#include "host/engine/IMEDispatcher.h"
#include "host/engine/Layer.h"
#include "host/engine/Types.h"

/// The handle of one native web view: the screen rectangle (top-left origin), the web view id and the
/// address last shown. Opens, reloads and closes the native view through the Java web bridge.
///
/// Made by `node()` (autoreleased); owned by its parent. Inactive (id -1, empty rectangle) until
/// `setBoundRect`; the native view ends with `removeWebView`, `setVisible(false)` or destruction.
///
/// Points of attention:
/// - Several handles may be open at once, told apart by their ids.
/// - Closing the native view also switches the engine's soft keyboard off.
/// - Main thread only.
class PTWebView : public gfx::Layer, public gfx::IMEDelegate {
public:
    static PTWebView* node();
    ~PTWebView() override;

    /// The rectangle given in the space of `node`, in screen coordinates, and the id; nothing without
    /// a node.
    void setBoundRect(gfx::Node* node, const gfx::Rect& rect, int id);
    /// Keeps the address and asks the Java side to show it over the rectangle; nothing while the id is
    /// -1 and the rectangle is empty. An address that is not http or https is logged and nothing changes.
    void ShowWebView(const char* address);
    /// Keeps the address and loads it into the open view; an address that is not http or https is logged
    /// and nothing changes.
    void UpdateURL(const char* address);
    /// Closes the native view (id 0 or more) and switches the soft keyboard off.
    void removeWebView();
    /// True shows the kept address again (none kept: nothing), false removes the native view.
    void setVisible(bool visible) override;
    /// Switches the engine's soft keyboard off.
    void keyboardWillShow(gfx::IMEKeyboardNotificationInfo& info) override;

    const std::string& getURL() const { return m_url; }
    int getWebViewID() const { return m_id; }
    /// Position and size in screen coordinates (top-left origin).
    gfx::Rect getScreenRect() const { return gfx::Rect(m_x, m_y, m_width, m_height); }

protected:
    PTWebView() = default;

private:
    static void keyboardOff();

    std::string m_url;     ///< the address last shown
    float m_x = 0.0f;      ///< screen position x
    float m_y = 0.0f;      ///< screen position y (top edge, from the top)
    float m_width = 0.0f;  ///< screen width
    float m_height = 0.0f; ///< screen height
    int m_id = -1;         ///< web view id; -1 until a rectangle is set
};
