// @file One entry of the global state's previous-scene stack.
#pragma once

/// A scene to go back to and the state to restore in it. Copied by value into the stack.
class cPrevSceneInfo {
public:
    cPrevSceneInfo(int prevScene = 0, int data = 0);
    virtual ~cPrevSceneInfo();

    virtual int getPrevScene() const;
    virtual void setPrevScene(int prevScene);
    virtual int getData() const;
    virtual void setData(int data);

private:
    int m_prevScene; ///< SCENE id of the previous scene
    int m_data;      ///< state to restore in that scene
};
