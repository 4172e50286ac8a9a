// @file An engine GL program, headless: named uniforms with locations, every uniform write logged.
#pragma once

#include <string>
#include <vector>

#include "host/engine/FakeGL.h"
#include "host/engine/Ref.h"
#include "host/engine/Types.h"

namespace gfx {

/// Key of the lit textured program (the dice); the same program is also registered as
/// "N2ShaderPositionTexture_uLight".
constexpr const char Y4SHADER_POSITION_TEXTURE_U_LIGHT[] = "Y4ShaderPositionTexture_uLight";

/// A GL program of the engine (reference counted; the program cache holds one reference).
///
/// Headless: no shader is compiled. A program has a key (the name it was made under),
/// a fake GL program name, and a fixed list of uniforms: the built-in matrices
/// ("u_PMatrix", "u_MVMatrix", "u_MVPMatrix") first, then its own uniforms in the order
/// given. A uniform's location is its index in that list.
///
/// Every uniform write is appended to the process-wide uniform log as (program key,
/// uniform name, values) and kept as the uniform's current value.
///
/// Points of attention:
/// - Location -1 (what `getUniformLocation` answers for a name the program lacks) is
///   ignored silently, as GL does; another location outside the list is ignored and
///   logged.
/// - The `...fv` forms take `count` vectors: count × n floats are read from `values`;
///   a null `values` or a count of 0 writes nothing.
/// - `setUniformsForBuiltins()` uses the director's current model-view and projection
///   matrices; the form with a matrix uses that as the model-view. MVP = P × MV.
/// - Main (GL) thread only.
class GLProgram : public Ref {
public:
    static constexpr const char* UNIFORM_NAME_P_MATRIX = "u_PMatrix";
    static constexpr const char* UNIFORM_NAME_MV_MATRIX = "u_MVMatrix";
    static constexpr const char* UNIFORM_NAME_MVP_MATRIX = "u_MVPMatrix";

    // Keys of the programs the cache is filled with.
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
    static constexpr const char* SHADER_NAME_ETC1_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColorETC1Alpha";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE = "ShaderPositionTexture";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_U_TEXT_COLOR = "Y4ShaderPositionTexture_uTextColor";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_U_LIGHT = "N2ShaderPositionTexture_uLight";
    static constexpr const char* SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR = "ShaderPositionLengthTextureColor";
    static constexpr const char* SHADER_NAME_POSITION_U_COLOR = "ShaderPositionUColor";
    static constexpr const char* SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";

    /// One logged uniform write.
    struct UniformWrite {
        std::string program;        ///< key of the program
        std::string uniform;        ///< uniform name
        std::vector<float> values;  ///< the floats written, in order
    };

    /// An autoreleased program with the built-ins and `uniforms`.
    static GLProgram* create(const std::string& key, const std::vector<std::string>& uniforms);
    /// A program owned by the caller (one reference, not autoreleased).
    static GLProgram* createOwned(const std::string& key, const std::vector<std::string>& uniforms);

    const std::string& getKey() const { return key_; }
    /// The fake GL program name.
    GLuint getProgram() const { return program_; }
    const std::vector<std::string>& getUniformNames() const { return uniformNames_; }

    /// Makes this program current (through the GL state cache).
    void use();
    void setUniformsForBuiltins();
    void setUniformsForBuiltins(const Mat4& modelView);

    /// The location of a uniform, -1 when the program has none of that name (or name is null).
    GLint getUniformLocation(const char* name) const;

    void setUniformLocationWith1f(GLint location, GLfloat f1);
    void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
    void setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWith1fv(GLint location, const GLfloat* values, unsigned int count);
    void setUniformLocationWith2fv(GLint location, const GLfloat* values, unsigned int count);
    void setUniformLocationWith3fv(GLint location, const GLfloat* values, unsigned int count);
    void setUniformLocationWith4fv(GLint location, const GLfloat* values, unsigned int count);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned int count);

    /// The last values written to a uniform (empty when never written or absent).
    std::vector<float> getUniformValues(const char* name) const;

    // --- test hooks ---
    /// The uniform writes made while a recording is open (empty otherwise).
    static const std::vector<UniformWrite>& getUniformLog();
    static void clearUniformLog();
    /// Records every uniform write into the log while it lives; the log is emptied and freed when the
    /// last recording closes, so a long run that opens none keeps no log.
    class UniformLogRecording {
    public:
        UniformLogRecording();
        ~UniformLogRecording();
        UniformLogRecording(const UniformLogRecording&) = delete;
        UniformLogRecording& operator=(const UniformLogRecording&) = delete;
    };

private:
    GLProgram(const std::string& key, const std::vector<std::string>& uniforms);
    void write(GLint location, const GLfloat* values, std::size_t n);

    static constexpr GLint kLocationP = 0;    ///< "u_PMatrix"
    static constexpr GLint kLocationMV = 1;   ///< "u_MVMatrix"
    static constexpr GLint kLocationMVP = 2;  ///< "u_MVPMatrix"

    std::string key_;                              ///< the key it was made under
    GLuint program_ = 0;                           ///< fake GL program name
    std::vector<std::string> uniformNames_;        ///< by location
    std::vector<std::vector<float>> uniformValues_;  ///< last write, by location
    GLint textColorLocation_ = -1;                   ///< location of "u_textColor" (-1: none), noted in pictures
};

}  // namespace gfx
