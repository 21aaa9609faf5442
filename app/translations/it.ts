<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>LoginDialog</name>
    <message>
        <source>Change server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently used servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your token was sent to your email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to send e-mail. Password has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid username or e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidentified error, e-mail not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password changed succesfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given token expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given token not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given passwords do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Language changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please log out and log in again to change language.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuRegistry</name>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doors and maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surveillance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disaster recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parking management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users and departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visitor settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue admission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access privileges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-passback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headcount limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multicard access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktime profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktime reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktime terminals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evacuation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>The server forgot your token. Please login again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnection has timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to the server has been lost. Attempting to reconnect...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskAction</name>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::AbstractLoginDialog</name>
    <message>
        <source>Unknown error occurred during the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This client is incompatible with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This client is incompatible with the server (v%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Client v%1 Installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot connect to auth server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid username or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brute-force protection active. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server supplied an invalid SSL certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No operator exists with given LDAP identifier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin required to connect: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server missing required plugin: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No authentication token received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no available companies for this operator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal socket is unreachable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection with the server was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS (self-signed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS (internal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database path error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database cannot be in the same directory or in a subdirectory relative to the executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presents a certificate that this computer does not trust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate of the server &quot;%1&quot; has changed since it was confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you trust this certificate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection name: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::AlertWidget</name>
    <message numerus="yes">
        <source>%n active alert(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::client::ChangePasswordDialog</name>
    <message>
        <source>Full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must change your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full name must be a name between 2 and 50 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail address must be in format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another operator already has this email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be 5-50 characters long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password and its confirmation must be the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A previous password cannot be used as new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password is successfully changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::DisasterNotificationWidget</name>
    <message>
        <source>Disaster plan active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evacuation in progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::Editor</name>
    <message>
        <source>Revert to the original value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::EditorComponent</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being edited by: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data cannot be edited now: it is being edited elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::HistoryNavigationWidget</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::LoggedInAdminWidget</name>
    <message>
        <source>Operator settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::LoginDialog</name>
    <message>
        <source>Orvane Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenID Connect Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystems:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signaling Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::MainWindow</name>
    <message>
        <source>E-mail address field is mandatory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid e-mail address before continuing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessing the manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome!
If there are any questions regarding the operation of the software, please check the user manual, which can be accessed from the Help menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background tasks running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are background tasks running. Are you sure you want to cancel them and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database migartion finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It changed the server configuration.
The client will log out now and you have to sign in again for the changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last upload failed, some changes will not take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload requested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pending changes will be uploaded to controllers soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to request an upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to request an upload right now. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, UDP: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to initialize the device communication sockets. There may be communication errors with the devices. Please check which application uses the required ports.
(UDP: %1%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due to a misconfiguration, there may be communication errors with controllers. Please contact your administrator for help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::MainWindowOrvane</name>
    <message>
        <source>Stop disaster plans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::OrvaneApplication</name>
    <message>
        <source>Cannot initialize GStreamer</source>
        <translation>Impossibile inizializzare GStreamer</translation>
    </message>
    <message>
        <source>Cannot initialize GStreamer. Camera functions won&apos;t work.</source>
        <translation>Impossibile inizializzare GStreamer. Le funzioni della telecamera non funzioneranno.</translation>
    </message>
    <message>
        <source>Cannot find qmlglsink</source>
        <translation>Impossibile trovare qmlglsink</translation>
    </message>
    <message>
        <source>Cannot find the qmlglsink GStreamer plugin. Camera viewer won&apos;t work.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::PageBase</name>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are unsaved changes. Do you want to save them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::RecentDatabasesItem</name>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove this item?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::SettingsFinderWidget</name>
    <message>
        <source>Search (Ctrl+K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::TaskProgressNotification</name>
    <message numerus="yes">
        <source>%n background task(s) running</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::client::UIComponentBase</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data is being edited by another operator. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::WizardDialogBase</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::core::ConfirmationDialog</name>
    <message>
        <source>To continue, type: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::core::EntitySelector</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
