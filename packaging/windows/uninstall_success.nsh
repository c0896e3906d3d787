; After the uninstall: the publisher's key goes too once it holds nothing else (the uninstaller
; removes the program's own key below it).
!include "FileFunc.nsh"
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX "Software\Zerbanik-Projekt"
FunctionEnd
