// @file Device services of the renderer library: the network status and the library's own message box.
#include "host/render/Q7Device.h"

#include <atomic>
#include <mutex>

#include "host/render/Q7Log.h"

namespace {

std::atomic<int> g_networkStatus{1};
std::mutex g_boxMutex;
std::vector<Q7MessageBoxRecord::Shown> g_boxes;

}  // namespace

int q7CheckNetworkStatus() { return g_networkStatus.load(); }

void q7SetNetworkStatusForTest(int status) { g_networkStatus.store(status); }

void Q7MessageBox(const char* text, const char* title) {
    Q7MessageBoxRecord::Shown box{text ? text : "", title ? title : ""};
    Q7Log("Q7MessageBox [%s] %s", box.title.c_str(), box.text.c_str());
    std::lock_guard<std::mutex> lock(g_boxMutex);
    g_boxes.push_back(std::move(box));
}

namespace Q7MessageBoxRecord {

std::vector<Shown> shown() {
    std::lock_guard<std::mutex> lock(g_boxMutex);
    return g_boxes;
}

void clear() {
    std::lock_guard<std::mutex> lock(g_boxMutex);
    g_boxes.clear();
}

}  // namespace Q7MessageBoxRecord
