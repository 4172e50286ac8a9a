// @file The renderer library's native web view: a page shown over a screen rectangle, headless.
#pragma once

#include <string>

/// A native web view over a frame rectangle of the screen (UI coordinates: top-left origin).
/// Headless: the view is a record of its page and frame; every call is counted so that callers
/// can see what reached the platform.
///
/// Points of attention:
/// - `CreateWebView` and `SetWebViewFrame` answer the platform's success; a test switch makes
///   them fail.
/// - Main thread only.
class Q7WebView {
public:
    /// A frame rectangle in UI coordinates.
    struct Frame {
        float x = 0.0f;       ///< left
        float y = 0.0f;       ///< top
        float width = 0.0f;   ///< width
        float height = 0.0f;  ///< height
        bool operator==(const Frame& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
        bool operator!=(const Frame& o) const { return !(*this == o); }
    };

    Q7WebView() = default;
    virtual ~Q7WebView();
    Q7WebView(const Q7WebView&) = delete;
    Q7WebView& operator=(const Q7WebView&) = delete;

    /// Opens the native view with the page over the frame; false when the platform refuses.
    bool CreateWebView(const char* url, const Frame& frame);
    /// Moves the open view; false without one or when the platform refuses.
    bool SetWebViewFrame(const Frame& frame);
    /// Loads a page in the open view (nothing without one).
    void LoadWebViewURL(const char* url);
    /// Closes the native view (nothing without one).
    void DestroyWebView();
    bool HasWebView() const { return m_open; }

    const std::string& getPageURL() const { return m_url; }
    void setPageURL(const char* url) { m_url = url ? url : ""; }
    const Frame& getLastFrame() const { return m_lastFrame; }
    void setLastFrame(const Frame& frame) { m_lastFrame = frame; }
    /// Platform calls made by this view: creations, frame moves, loads, closes (test hook).
    int getCreateCountForTest() const { return m_creates; }
    int getFrameCountForTest() const { return m_frames; }
    int getLoadCountForTest() const { return m_loads; }
    int getDestroyCountForTest() const { return m_destroys; }
    /// While on, creations and frame moves fail (test hook).
    static void SetFailForTest(bool fail);

protected:
    std::string m_url;      ///< the page address
    Frame m_lastFrame;      ///< the frame the platform last accepted
    bool m_open = false;    ///< the native view exists
    int m_creates = 0;      ///< creations asked
    int m_frames = 0;       ///< frame moves asked
    int m_loads = 0;        ///< loads asked
    int m_destroys = 0;     ///< closes made
};
