// @file Benchmark of parsing and printing JSON documents through the project's wrapper beside cJSON alone.
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/render/Q7Json.h"
#include "ui/cJSONObject.h"

namespace {

/// A server-list-like document: {"result": 0, "rows": [ROWS objects]}, each row with a 64-bit id, small
/// numbers, a fraction, a name, a flag and a nested array.
std::string Document(int rows) {
    std::string text = "{\"result\":0,\"version\":\"1.4.2\",\"rows\":[";
    char row[256];
    for (int i = 0; i < rows; ++i) {
        std::snprintf(row, sizeof row,
                      "%s{\"uid\":%lld,\"rank\":%d,\"score\":%d,\"rate\":%d.%02d,\"name\":\"player %d\","
                      "\"open\":%s,\"items\":[%d,%d,%d]}",
                      i ? "," : "", 90071992547409930LL + i * 7919LL, i + 1, 250000 - i * 13, i % 100, i % 97, i,
                      i % 3 ? "true" : "false", i % 11, i % 13, i % 17);
        text += row;
    }
    text += "]}";
    return text;
}

/// cJSON alone: parse and delete.
void BM_JsonParseCjson(benchmark::State& state) {
    const std::string text = Document(int(state.range(0)));
    for (auto _ : state) {
        cJSON* root = cJSON_ParseWithOpts(text.c_str(), nullptr, 1);
        benchmark::DoNotOptimize(root);
        cJSON_Delete(root);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_JsonParseCjson)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

/// The wrapper: cJSONObject::parse (Q7JSON_Parse, exact 64-bit numbers) and the object's end.
void BM_JsonParseWrapper(benchmark::State& state) {
    const std::string text = Document(int(state.range(0)));
    for (auto _ : state) {
        cJSONObject object;
        benchmark::DoNotOptimize(object.parse(text.c_str()));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_JsonParseWrapper)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

/// cJSON alone: the unformatted text of the document's tree (as cJSON parsed it).
void BM_JsonPrintCjson(benchmark::State& state) {
    const std::string text = Document(int(state.range(0)));
    cJSON* root = cJSON_ParseWithOpts(text.c_str(), nullptr, 1);
    if (!root) {
        state.SkipWithError("not parsed");
        return;
    }
    size_t printed = 0;
    for (auto _ : state) {
        char* out = cJSON_PrintUnformatted(root);
        printed = out ? std::strlen(out) : 0;
        cJSON_free(out);
    }
    cJSON_Delete(root);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(printed));
}
BENCHMARK(BM_JsonPrintCjson)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

/// The wrapper: Q7JSON_PrintUnformatted (exact 64-bit numbers) of the document as cJSONObject::parse read it.
void BM_JsonPrintWrapper(benchmark::State& state) {
    const std::string text = Document(int(state.range(0)));
    cJSONObject object;
    if (!object.parse(text.c_str())) {
        state.SkipWithError("not parsed");
        return;
    }
    size_t printed = 0;
    for (auto _ : state) {
        char* out = Q7JSON_PrintUnformatted(object.getItem());
        printed = out ? std::strlen(out) : 0;
        Q7JSON_Free(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(printed));
}
BENCHMARK(BM_JsonPrintWrapper)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
