// @file The social-network poster on the Java side (its start with the application credentials and the posts).
#pragma once

/// Static bridge to "com/velmora/Y4/Twitter/TwitterManager" on the Java side.
///
/// Points of attention:
/// - The consumer key and secret are secrets: they are handed to Java and never logged or kept.
/// - Without a Java VM or with a missing method nothing happens.
/// - Main thread only.
class cTwitter {
public:
    cTwitter() = delete;

    /// Java "init" (Ljava/lang/String;Ljava/lang/String;)V with the consumer key and secret
    /// (null texts pass as "").
    static void init(const char* consumerKey, const char* consumerSecret);
    /// Java "tweets" (Ljava/lang/String;)V with the text (null passes "").
    static void tweets(const char* text);
};
