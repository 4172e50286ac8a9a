// @file The scroll layer of the UI framework (so far only the factory UI layers call for "<scroll>" tracks).
#pragma once

#include "host/engine/Types.h"
#include "ui/CCQ7Layer.h"

class CCQ7ScrollLayerDelegate;

/// A scrolling list of item nodes inside a rectangle. Only the factory exists yet.
///
/// Points of attention:
/// - Kind 0 scrolls vertically, 1 horizontally.
/// - Main thread only.
class CCQ7ScrollLayer : public CCQ7Layer {
public:
    enum { kScrollVertical = 0, kScrollHorizontal = 1 };

    // Not wired yet: will build a scroll list of that kind clipped to `rect`, told to the delegate;
    // for now an empty layer of the rectangle's size placed at its origin that keeps kind and delegate.
    static CCQ7ScrollLayer* createScrollLayer(int kind, const gfx::Rect& rect, CCQ7ScrollLayerDelegate* delegate,
                                              int option);

    int getScrollKind() const { return m_kind; }
    CCQ7ScrollLayerDelegate* getDelegate() const { return m_delegate; }

protected:
    CCQ7ScrollLayer() = default;

    int m_kind = kScrollVertical;                  ///< 0 vertical, 1 horizontal
    CCQ7ScrollLayerDelegate* m_delegate = nullptr;  ///< told about scrolling (not retained)
};
