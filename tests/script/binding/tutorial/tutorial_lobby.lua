-- The lobby tutorial: greets the player with a queued notice, hands out puzzle pieces, waits for the tap on
-- "<btn>next", then for the server's answer (message 999), and writes what it did into the record `popInfo`.
LobbyTutorial = { step = 0, log = {} }
local T = LobbyTutorial

local function log(text) T.log[#T.log + 1] = text end

function T.start()
  if T.step ~= 0 then return end
  assert(CLuaUtil:getGlobal() ~= nil and CLuaUtil:getSceneManager() ~= nil)
  T.step = 1
  T.notice = cRollNoticeBox.CNoticeData()
  T.notice.m_strNoticeMes = 'welcome'
  T.notice.m_iType = cRollNoticeBox.KIND_ROLL_NOTICE_LOBBY
  log('start ' .. T.notice.m_strNoticeMes .. ' ' .. T.notice.m_iType)
  T.pieces = cPuzzleManager:new_local()
  T.pieces:addPCS(1, 2, 5)
  log('pieces ' .. T.pieces:GetPCS(1, 2))
end

function T.onCommand(command)
  if T.step ~= 1 or command ~= '<btn>next' then
    log('ignored ' .. tostring(command))
    return
  end
  T.step = 2
  assert(T.pieces:usePCS(1, 2, 105) and not T.pieces:usePCS(1, 2, 1))
  local queued = QueSpPopupData()
  queued.spointExpType = cUserInfoPopup.VIEW_STAT
  queued.spointExpValue = 40
  -- A 64-bit argument is a user value: the record's 64-bit member gives one.
  popInfo.requestTime = queued.spointExpValue * 1000
  log('tap ' .. cUtil:NumToMoney(popInfo.requestTime, 0, '') .. ' ' .. queued.spointExpType)
end

function T.onReceive(id)
  if T.step ~= 2 or id ~= 999 then return end
  T.step = 3
  popInfo.currentRank = T.step
  popInfo.requestTime = 5000000000
  log('done ' .. cGameResultScene.GAME_RESULT_TYPE_STORYMODE)
  popInfo.photoURL = table.concat(T.log, '|')
  T.pieces, T.notice = nil, nil
end
