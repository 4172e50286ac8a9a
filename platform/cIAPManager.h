// @file The store bridge (so far only the product-list refresh).
#pragma once

/// Static bridge to the store class of the Java side ("kr/co/ravnio/utils/VelmoraIap"). Only the
/// product-list refresh exists yet.
///
/// Points of attention:
/// - Without a Java VM nothing happens.
/// - Main thread only.
class cIAPManager {
public:
    cIAPManager() = delete;

    /// Asks the store to load its product list (Java "GetSkuList").
    static void GetSkuList();
};
