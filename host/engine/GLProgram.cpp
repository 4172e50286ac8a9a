// @file An engine GL program, headless.
#include "host/engine/GLProgram.h"

#include <cstring>

#include "host/engine/PictureList.h"
#include "host/engine/Director.h"
#include "host/engine/EngineLog.h"
#include "host/engine/GLStateCache.h"

namespace gfx {
namespace {

// Keeps, for each program, a fixed list of uniform names whose index is the location, beside the
// last floats written to each. The typed setters and the built-in matrix setters funnel into
// write(), which checks the location, stores the values and, while a recording is open, appends an
// entry to a log shared by all programs. Selecting the program goes through GLStateCache; writing
// uniforms does not select it. A current PictureList target is also told of the model-view matrix
// and of text colour writes. The log and its recording counter are function-local statics, built
// on first use.
std::vector<GLProgram::UniformWrite>& uniformLog() {
    static std::vector<GLProgram::UniformWrite> log;
    return log;
}

/// Open recordings; the log is written only while one is open.
int& uniformLogRecordings() {
    static int open = 0;
    return open;
}

}  // namespace

// The result must be retained by a caller that wants to keep it beyond the autorelease.
// createOwned() leaves that out, so its caller has to release the one reference itself.
GLProgram* GLProgram::create(const std::string& key, const std::vector<std::string>& uniforms) {
    GLProgram* program = createOwned(key, uniforms);
    program->autorelease();
    return program;
}

GLProgram* GLProgram::createOwned(const std::string& key, const std::vector<std::string>& uniforms) {
    return new GLProgram(key, uniforms);
}

GLProgram::GLProgram(const std::string& key, const std::vector<std::string>& uniforms)
    : key_(key), program_(gl::glCreateProgram()) {
    // The order here must match kLocationP, kLocationMV and kLocationMVP, since the built-in
    // setter writes by those constants without looking names up.
    uniformNames_ = {UNIFORM_NAME_P_MATRIX, UNIFORM_NAME_MV_MATRIX, UNIFORM_NAME_MVP_MATRIX};
    for (const std::string& name : uniforms) {
        // Duplicates, built-in names and empty names take no location. For example {"u_color",
        // "u_MVMatrix", "u_color", ""} adds only "u_color", at location 3.
        bool known = false;
        for (const std::string& n : uniformNames_) known = known || n == name;
        if (!known && !name.empty()) uniformNames_.push_back(name);
    }
    // Both vectors stay the same length from here on, so a location checked against the names is
    // also valid for the values.
    uniformValues_.resize(uniformNames_.size());
    // Looked up once the name list is complete; any earlier and the search would miss it. It lets
    // write() compare an integer instead of a string.
    textColorLocation_ = getUniformLocation("u_textColor");
}

void GLProgram::use() { GLStateCache::useProgram(program_); }

void GLProgram::setUniformsForBuiltins() {
    setUniformsForBuiltins(Director::getInstance()->getMatrix(Director::MatrixStack::ModelView));
}

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
    const Mat4& projection = Director::getInstance()->getMatrix(Director::MatrixStack::Projection);
    // The projection is on the left, so a vertex is taken through the model-view first.
    Mat4 mvp = projection * modelView;
    if (PictureList* picture = PictureList::target()) picture->noteModelView(modelView);
    // The built-ins hold the first three locations of every program.
    write(kLocationP, projection.m, 16);
    write(kLocationMV, modelView.m, 16);
    write(kLocationMVP, mvp.m, 16);
}

GLint GLProgram::getUniformLocation(const char* name) const {
    if (!name) return -1;
    // Comparing length and bytes avoids building a std::string for each lookup. The length test
    // comes first, so memcmp never reads past either name.
    const std::size_t length = std::strlen(name);
    for (std::size_t i = 0; i < uniformNames_.size(); ++i) {
        const std::string& candidate = uniformNames_[i];
        if (candidate.size() == length && std::memcmp(candidate.data(), name, length) == 0) return static_cast<GLint>(i);
    }
    return -1;
}

void GLProgram::write(GLint location, const GLfloat* values, std::size_t n) {
    if (location == -1) return;  // a uniform the program lacks: ignored, as GL does
    // The sign is tested before the cast, because a negative location would turn into a huge
    // unsigned index.
    if (location < 0 || static_cast<std::size_t>(location) >= uniformNames_.size()) {
        log("GLProgram %s: uniform location %d out of range ignored", key_.c_str(), location);
        return;
    }
    if (!values || n == 0) return;
    // Only a single four-float vector counts as a text colour; a 4fv write with a count of 2
    // arrives as n = 8 and is stored without being noted. A program without the uniform holds -1
    // here, which cannot match as -1 has already returned.
    if (n == 4 && location == textColorLocation_) {
        if (PictureList* picture = PictureList::target()) picture->noteTextColor(values[0], values[1], values[2], values[3]);
    }
    std::vector<float>& current = uniformValues_[static_cast<std::size_t>(location)];
    current.assign(values, values + n);  // keeps its storage from one write to the next
    if (uniformLogRecordings() > 0)
        uniformLog().push_back(UniformWrite{key_, uniformNames_[static_cast<std::size_t>(location)], current});
}

void GLProgram::setUniformLocationWith1f(GLint location, GLfloat f1) { write(location, &f1, 1); }

void GLProgram::setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2) {
    const GLfloat v[2] = {f1, f2};
    write(location, v, 2);
}

void GLProgram::setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3) {
    const GLfloat v[3] = {f1, f2, f3};
    write(location, v, 3);
}

void GLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4) {
    const GLfloat v[4] = {f1, f2, f3, f4};
    write(location, v, 4);
}

void GLProgram::setUniformLocationWith1fv(GLint location, const GLfloat* values, unsigned int count) {
    write(location, values, static_cast<std::size_t>(count));
}

// The count is in vectors, so 3 reads six floats. It is widened before multiplying so that the
// product is formed in std::size_t.
void GLProgram::setUniformLocationWith2fv(GLint location, const GLfloat* values, unsigned int count) {
    write(location, values, static_cast<std::size_t>(count) * 2);
}

void GLProgram::setUniformLocationWith3fv(GLint location, const GLfloat* values, unsigned int count) {
    write(location, values, static_cast<std::size_t>(count) * 3);
}

void GLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* values, unsigned int count) {
    write(location, values, static_cast<std::size_t>(count) * 4);
}

void GLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned int count) {
    write(location, matrices, static_cast<std::size_t>(count) * 16);
}

// Returns a copy, so later writes do not change what the caller holds.
std::vector<float> GLProgram::getUniformValues(const char* name) const {
    GLint location = getUniformLocation(name);
    return location < 0 ? std::vector<float>() : uniformValues_[static_cast<std::size_t>(location)];
}

const std::vector<GLProgram::UniformWrite>& GLProgram::getUniformLog() { return uniformLog(); }

// Empties the log but leaves open recordings running; later writes are appended from the start
// again.
void GLProgram::clearUniformLog() { uniformLog().clear(); }

// A counter rather than a flag lets recordings nest: with two open, closing the inner one leaves 1
// and the log intact.
GLProgram::UniformLogRecording::UniformLogRecording() { ++uniformLogRecordings(); }

GLProgram::UniformLogRecording::~UniformLogRecording() {
    // Swapping with a temporary gives the storage back, which clear() would not do.
    if (--uniformLogRecordings() == 0) std::vector<UniformWrite>().swap(uniformLog());
}

}  // namespace gfx
