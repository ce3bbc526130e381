-- The native code asks for this module under two names.
return require("gui.ui.guild.GuildData")
