// @file The profile picture widget (placeholder card).
#include "lobby/cProfileScene.h"

#include <new>

#include "data/cPlayer.h"

// Both factories return an autoreleased node of the requested size that remembers a uid, or null
// when allocation or init fails. create takes the uid from a record and needs one, while
// createWithUserUID stores whatever number it gets.
cProfileScene* cProfileScene::create(const USERINFO* user, const gfx::Size& size) {
    if (!user) return nullptr;
    cProfileScene* card = new (std::nothrow) cProfileScene();
    if (!card || !card->init()) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    card->m_userUid = user->userUID;
    card->setContentSize(size);
    return card;
}

cProfileScene* cProfileScene::createWithUserUID(int64_t uid, const gfx::Size& size) {
    cProfileScene* card = new (std::nothrow) cProfileScene();
    if (!card || !card->init()) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    card->m_userUid = uid;
    card->setContentSize(size);
    return card;
}
