; The Windows installer (scripts/package-windows.sh): a per-user install,
; no administrator needed, with a Start-menu entry that plays the sample
; game and an uninstaller. A 64-bit installer, like the programs it installs.
; makensis -DVERSION=... -DSOURCE=folder-of-files -DOUTFILE=... glimmore.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\GLIMMORE"

Name "GLIMMORE ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\GLIMMORE"
InstallDirRegKey HKCU "${KEY}" "InstallLocation"
Icon "${SOURCE}\glimmore.ico"
UninstallIcon "${SOURCE}\glimmore.ico"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Korean.nlf"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1042 "ProductName" "GLIMMORE"
VIAddVersionKey /LANG=1042 "FileDescription" "GLIMMORE installer"
VIAddVersionKey /LANG=1042 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1042 "LegalCopyright" "GNU General Public License, version 2"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${SOURCE}\glimmore.exe"
  File "${SOURCE}\glimmore-tool.exe"
  File "${SOURCE}\SDL2.dll"
  File "${SOURCE}\README.txt"
  File "${SOURCE}\COPYING.txt"
  SetOutPath "$INSTDIR\games\sample"
  File "${SOURCE}\games\sample\glimmore.dat"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The sample game plays in the user's own games folder (%APPDATA%\glimmore\sample).
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\GLIMMORE.lnk" "$INSTDIR\glimmore.exe" "--sample" "$INSTDIR\glimmore.exe" 0
  WriteRegStr HKCU "${KEY}" "DisplayName" "GLIMMORE"
  WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${KEY}" "Publisher" "The GLIMMORE authors"
  WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\glimmore.exe"
  WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
SectionEnd

; The program's files only: the games and recovery files in the user's
; folders stay.
Section Uninstall
  SetShellVarContext current
  Delete "$SMPROGRAMS\GLIMMORE.lnk"
  Delete "$INSTDIR\games\sample\glimmore.dat"
  RMDir "$INSTDIR\games\sample"
  RMDir "$INSTDIR\games"
  Delete "$INSTDIR\glimmore.exe"
  Delete "$INSTDIR\glimmore-tool.exe"
  Delete "$INSTDIR\SDL2.dll"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\COPYING.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${KEY}"
SectionEnd
