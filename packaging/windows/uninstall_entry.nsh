; The entry in "Apps and Features" as deployment tools read it: the flags as numbers, the folder,
; the size, and a command that removes Zerbanik without a question.
!define ZERBANIK_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zerbanik"
WriteRegDWORD SHCTX "${ZERBANIK_UNINSTALL_KEY}" "NoModify" 1
WriteRegDWORD SHCTX "${ZERBANIK_UNINSTALL_KEY}" "NoRepair" 1
WriteRegStr SHCTX "${ZERBANIK_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
WriteRegStr SHCTX "${ZERBANIK_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
WriteRegDWORD SHCTX "${ZERBANIK_UNINSTALL_KEY}" "EstimatedSize" $0
