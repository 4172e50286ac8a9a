// @file Calls from the library into static methods of the Java side (the wrappers built so far).
#pragma once

/// Opens an address in the device browser through "kr/co/ravnio/utils/Web" "UrlLink". Without a Java VM,
/// a missing method or a null address nothing happens.
void JUrlLink(const char* url);
