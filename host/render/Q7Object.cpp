// @file The renderer library's reference-counted object base.
#include "host/render/Q7Object.h"

void Q7Object::Share()
{
    m_refCount.fetch_add(1);
}

int Q7Object::DropReference()
{
    return m_refCount.fetch_sub(1) - 1;
}

void Q7Object::Release()
{
    if (DropReference() == 0) delete this;
}
