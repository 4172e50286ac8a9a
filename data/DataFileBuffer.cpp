// @file A whole data file read into memory through the renderer's search paths.
#include "data/DataFileBuffer.h"

#include "host/render/Q7FileUtils.h"

DataFileBuffer::DataFileBuffer(const char* path) {
    if (path == nullptr || path[0] == '\0') return;
    unsigned long size = 0;
    m_data = Q7FileUtils::GetFileData(path, "rb", &size);
    m_size = m_data ? static_cast<size_t>(size) : 0;
}

DataFileBuffer::~DataFileBuffer() { release(); }

void DataFileBuffer::release() {
    delete[] m_data;
    m_data = nullptr;
    m_size = 0;
}
