; The saved log's file type: a double-clicked .zerbanik opens in Zerbanik; Explorer is told at once.
WriteRegStr HKLM "Software\Classes\.zerbanik" "" "Zerbanik.Log"
WriteRegStr HKLM "Software\Classes\Zerbanik.Log" "" "Zerbanik-Messprotokoll"
WriteRegStr HKLM "Software\Classes\Zerbanik.Log\DefaultIcon" "" "$INSTDIR\zerbanik.exe,0"
WriteRegStr HKLM "Software\Classes\Zerbanik.Log\shell\open\command" "" '"$INSTDIR\zerbanik.exe" "%1"'
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
