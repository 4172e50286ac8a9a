// @file Stand-in of the store: prices, purchases, left-over purchases and the product list.
package kr.co.ravnio.utils;

import org.orvith.host.AnswerQueue;
import org.orvith.host.CallLog;
import org.orvith.host.JsonText;
import org.orvith.host.StandInConfig;

/**
 * Static store methods the library calls, and the natives through which the store answers.
 *
 * Answers (queued for a later frame):
 * - OnPurchaseListener: "VelmoraIap.OnPurchaseListener" = "purchase" (default) queues NativePurchases
 *   with one purchase object; "error" and "cancel" (the player closed the store dialog) queue
 *   NativePurchasesError; "unreadable" queues NativePurchases with a text that is no JSON; "none" stays silent.
 * - GetRemainTransactions queues NativeRemainTransactions with "VelmoraIap.GetRemainTransactions".
 * - GetSkuList queues NativeSetCurrencyCode with "VelmoraIap.currencyCode".
 *
 * Points of attention:
 * - The purchase's productID and purchaseData are the third argument of OnPurchaseListener;
 *   orderID and the numeric transactionID count up per purchase from 1.
 */
public final class VelmoraIap {
    private static final String NAME = "VelmoraIap";
    // Purchases are numbered from 1 again after every reset of the canned answers.
    private static long purchaseGeneration = -1;
    private static long purchases;

    private VelmoraIap() {}

    public static String GetPriceToProductID(String productId) {
        CallLog.record(NAME, "GetPriceToProductID", productId);
        return StandInConfig.getString(StandInConfig.keyFor("VelmoraIap.GetPriceToProductID", productId), "");
    }

    public static String GetPriceWithCurrencyCodeToProductID(String productId) {
        CallLog.record(NAME, "GetPriceWithCurrencyCodeToProductID", productId);
        return StandInConfig.getString(
            StandInConfig.keyFor("VelmoraIap.GetPriceWithCurrencyCodeToProductID", productId), "");
    }

    public static void SetZone(String zone) {
        CallLog.record(NAME, "SetZone", zone);
    }

    public static void OnPurchaseListener(String playerId, String store, String payload) {
        CallLog.record(NAME, "OnPurchaseListener", playerId, store, payload);
        String mode = StandInConfig.getString("VelmoraIap.OnPurchaseListener", "purchase");
        if (mode.equals("error") || mode.equals("cancel")) {
            AnswerQueue.post("VelmoraIap.NativePurchasesError", VelmoraIap::NativePurchasesError);
        } else if (mode.equals("unreadable")) {
            AnswerQueue.post("VelmoraIap.NativePurchases", () -> NativePurchases("{\"orderID\":"));
        } else if (mode.equals("purchase")) {
            final String json = purchaseJson(nextPurchaseNumber(), payload);
            AnswerQueue.post("VelmoraIap.NativePurchases", () -> NativePurchases(json));
        }
    }

    private static synchronized long nextPurchaseNumber() {
        final long generation = StandInConfig.generation();
        if (generation != purchaseGeneration) {
            purchaseGeneration = generation;
            purchases = 0;
        }
        return ++purchases;
    }

    /** One purchase object as the store reports it. */
    static String purchaseJson(long number, String payload) {
        return "{\"orderID\":" + JsonText.quote(String.format("GPA.TEST-%04d", number))
            + ",\"productID\":" + JsonText.quote(payload)
            + ",\"transactionID\":" + (1000000000000L + number)
            + ",\"purchaseData\":" + JsonText.quote(payload)
            + ",\"signature\":\"test-signature\""
            + ",\"amount\":" + JsonText.quote(StandInConfig.getString("VelmoraIap.amount", ""))
            + ",\"currencyCode\":" + JsonText.quote(StandInConfig.getString("VelmoraIap.currencyCode", ""))
            + "}";
    }

    public static void ConsumeItems(int mode, String token) {
        CallLog.record(NAME, "ConsumeItems", mode, token);
    }

    public static void GetRemainTransactions() {
        CallLog.record(NAME, "GetRemainTransactions");
        final String json = StandInConfig.getString("VelmoraIap.GetRemainTransactions", "{\"purchase\":[]}");
        AnswerQueue.post("VelmoraIap.NativeRemainTransactions", () -> NativeRemainTransactions(json));
    }

    public static void GetSkuList() {
        CallLog.record(NAME, "GetSkuList");
        final String code = StandInConfig.getString("VelmoraIap.currencyCode", "");
        AnswerQueue.post("VelmoraIap.NativeSetCurrencyCode", () -> NativeSetCurrencyCode(code));
    }

    public static native void NativeSetCurrencyCode(String code);
    public static native void NativePurchases(String json);
    public static native void NativeRemainTransactions(String json);
    public static native void NativePurchasesError();
}
