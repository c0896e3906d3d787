; The saved log's file type: a double-clicked .zerbanik opens in Zerbanik; Explorer is told at once.
WriteRegStr HKLM "Software\Classes\.zerbanik" "" "Zerbanik.Log"
; Its name as Explorer shows it, in the language of the Windows it is installed on (German or English).
System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
; Its primary language: 0x07 is German.
IntOp $0 $0 & 0x3FF
StrCmp $0 7 0 +3
WriteRegStr HKLM "Software\Classes\Zerbanik.Log" "" "Zerbanik-Messprotokoll"
Goto +2
WriteRegStr HKLM "Software\Classes\Zerbanik.Log" "" "Zerbanik measurement log"
WriteRegStr HKLM "Software\Classes\Zerbanik.Log\DefaultIcon" "" "$INSTDIR\zerbanik.exe,0"
WriteRegStr HKLM "Software\Classes\Zerbanik.Log\shell\open\command" "" '"$INSTDIR\zerbanik.exe" "%1"'
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
