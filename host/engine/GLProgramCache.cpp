// @file The engine's GL program cache.
#include "host/engine/GLProgramCache.h"

#include "host/engine/EngineLog.h"
#include "host/engine/GLProgram.h"

namespace gfx {
namespace {

GLProgramCache*& instanceSlot() {
    static GLProgramCache* instance = nullptr;
    return instance;
}

}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
    if (!instanceSlot()) instanceSlot() = new GLProgramCache();
    return instanceSlot();
}

void GLProgramCache::destroyInstance() {
    delete instanceSlot();
    instanceSlot() = nullptr;
}

GLProgramCache::GLProgramCache() { loadDefaultGLPrograms(); }

GLProgramCache::~GLProgramCache() {
    for (auto& kv : programs_) kv.second->release();
}

void GLProgramCache::loadDefaultGLPrograms() {
    /// One engine program.
    struct Default {
        const char* key;                    ///< key it is made and registered under
        std::vector<std::string> uniforms;  ///< own uniforms, after the built-ins
    };
    const Default defaults[] = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, {}},
        {GLProgram::SHADER_NAME_ETC1_POSITION_TEXTURE_COLOR, {}},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE, {}},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_U_TEXT_COLOR, {"u_textColor"}},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_U_LIGHT,
         {"u_light_direction", "u_light_ambientColor", "u_light_diffuseColor", "u_light_specularColor", "u_color"}},
        {GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR, {}},
        {GLProgram::SHADER_NAME_POSITION_U_COLOR, {"u_color"}},
        {GLProgram::SHADER_NAME_POSITION_COLOR, {}},
    };
    for (const Default& d : defaults) {
        GLProgram* program = GLProgram::createOwned(d.key, d.uniforms);
        addGLProgram(program, d.key);
        program->release();  // the cache's reference remains
    }
    // The lit program answers under the constant's key too: one object, two keys.
    addGLProgram(getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_U_LIGHT), Y4SHADER_POSITION_TEXTURE_U_LIGHT);
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    auto it = programs_.find(key);
    return it == programs_.end() ? nullptr : it->second;
}

GLProgram* GLProgramCache::getGLProgram(const char* key) const {
    return key ? getGLProgram(std::string(key)) : nullptr;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (!program || key.empty()) {
        log("GLProgramCache::addGLProgram: null program or empty key ignored");
        return;
    }
    program->retain();  // before the release below, in case it is the same program
    GLProgram*& slot = programs_[key];
    if (slot) slot->release();
    slot = program;
}

std::vector<std::string> GLProgramCache::getKeys() const {
    std::vector<std::string> keys;
    for (const auto& kv : programs_) keys.push_back(kv.first);
    return keys;
}

}  // namespace gfx
