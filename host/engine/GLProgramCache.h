// @file The engine's GL program cache: programs by key, filled with the engine's own programs.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace gfx {

class GLProgram;

/// The GL program cache (one instance, `getInstance()`), holding one reference to each
/// program it knows.
///
/// Filled at creation with the engine's programs (keys in GLProgram.h; the uniforms
/// listed are besides the built-in matrices):
/// - SHADER_NAME_POSITION_TEXTURE_COLOR, SHADER_NAME_ETC1_POSITION_TEXTURE_COLOR,
///   "ShaderPositionTexture", SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR and
///   SHADER_NAME_POSITION_COLOR: no own uniform;
/// - "Y4ShaderPositionTexture_uTextColor": "u_textColor";
/// - SHADER_NAME_POSITION_U_COLOR: "u_color";
/// - the lit program, one object under both "N2ShaderPositionTexture_uLight" and
///   Y4SHADER_POSITION_TEXTURE_U_LIGHT: "u_light_direction", "u_light_ambientColor",
///   "u_light_diffuseColor", "u_light_specularColor", "u_color".
///
/// Points of attention:
/// - `getGLProgram` answers null for an unknown or null key; callers test it.
/// - `addGLProgram` under a used key replaces (and releases) the old program.
/// - Main (GL) thread only.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    /// Releases every program and drops the instance (tests); the next use refills it.
    static void destroyInstance();

    GLProgram* getGLProgram(const std::string& key) const;
    GLProgram* getGLProgram(const char* key) const;
    /// Registers a program under a key (retained); a null program or empty key is ignored.
    void addGLProgram(GLProgram* program, const std::string& key);
    /// Every key, in key order.
    std::vector<std::string> getKeys() const;

private:
    GLProgramCache();
    ~GLProgramCache();
    void loadDefaultGLPrograms();

    std::map<std::string, GLProgram*> programs_;  ///< retained, by key
};

}  // namespace gfx
