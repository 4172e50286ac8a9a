// @file The renderer library's texture listener: told about the texture binds of a draw.
#include "host/render/Q7TextureListener.h"

void Q7TextureListener::bindTexture(bool, unsigned int, unsigned int)
{
}
