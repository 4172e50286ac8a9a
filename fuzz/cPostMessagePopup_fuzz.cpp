// @file Fuzzes the reader of the invitation service's answer: the input is the answer text of the web request.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "ui/cPostMessagePopup.h"

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(R"({"success":true,"url":"https://join.example/r/7"})");
    seeds.push_back(R"({"success":false})");
    seeds.push_back(R"({"success":true,"url":""})");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string answer(reinterpret_cast<const char*>(data), size);
    std::string link = "left over";
    const cPostMessagePopup::InviteAnswer read = cPostMessagePopup::readInviteAnswer(answer, link);
    fuzzsupport::Expect((read == cPostMessagePopup::kAnswerLink) == !link.empty(), "a link comes only with success");
    return 0;
}
