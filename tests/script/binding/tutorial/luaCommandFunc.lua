-- UI commands of the script tracks go to the running tutorial.
function onCommandHandlerByJSON(command, option)
  if LobbyTutorial then LobbyTutorial.onCommand(command) end
end
