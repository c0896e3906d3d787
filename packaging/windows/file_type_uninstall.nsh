; The file type goes with the program; the extension only where it still names Zerbanik's type.
ReadRegStr $0 HKLM "Software\Classes\.zerbanik" ""
StrCmp $0 "Zerbanik.Log" 0 +2
DeleteRegKey HKLM "Software\Classes\.zerbanik"
DeleteRegKey HKLM "Software\Classes\Zerbanik.Log"
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
