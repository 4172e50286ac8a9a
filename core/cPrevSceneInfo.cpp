// @file One entry of the previous-scene stack.
#include "core/cPrevSceneInfo.h"

// Keeps a scene id and an integer as plain values; both default to 0, and the setters store
// whatever they get without a range check.
cPrevSceneInfo::cPrevSceneInfo(int prevScene, int data) : m_prevScene(prevScene), m_data(data) {}

cPrevSceneInfo::~cPrevSceneInfo() {}

int cPrevSceneInfo::getPrevScene() const { return m_prevScene; }

void cPrevSceneInfo::setPrevScene(int prevScene) { m_prevScene = prevScene; }

int cPrevSceneInfo::getData() const { return m_data; }

void cPrevSceneInfo::setData(int data) { m_data = data; }
