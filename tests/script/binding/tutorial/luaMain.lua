-- Scene and receive hooks: the first change into the lobby starts the lobby tutorial.
function BeginChangeScene(current, target) end
function FinishChangeScene(current, target)
  if target == SCENE_LOBBY then
    require('tutorial_lobby')
    LobbyTutorial.start()
  end
end
function BegineReceive(body, id, length) end
function FinishReceive(body, id, length)
  if LobbyTutorial then LobbyTutorial.onReceive(id) end
end
